# Checks that the release is named with one version everywhere it appears:
# core/version.h, the newest debian/changelog entry (which names the package),
# the generated AppStream metadata and the first line of `tirasol-cli --version`.
#
#   cmake -DSOURCE_DIR=... -DMETAINFO=... -DCLI=... -P check_release.cmake
include("${CMAKE_CURRENT_LIST_DIR}/release_info.cmake")

tirasol_read_version("${SOURCE_DIR}/core/version.h" version)
tirasol_read_changelog("${SOURCE_DIR}/debian/changelog" changelog_version changelog_date)

file(READ "${METAINFO}" metainfo_text)
if(NOT metainfo_text MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
    message(FATAL_ERROR "${METAINFO}: no release element")
endif()
set(metainfo_version "${CMAKE_MATCH_1}")
set(metainfo_date "${CMAKE_MATCH_2}")

execute_process(COMMAND "${CLI}" --version OUTPUT_VARIABLE cli_output RESULT_VARIABLE cli_status)
# The first line names the version; the copyright and the licence follow.
string(REGEX REPLACE "\n.*" "" cli_output "${cli_output}")

set(problems "")
if(NOT changelog_version STREQUAL version)
    string(APPEND problems "\n  debian/changelog's newest entry is ${changelog_version}: add an entry for ${version}")
endif()
if(NOT metainfo_version STREQUAL version OR NOT metainfo_date STREQUAL changelog_date)
    string(APPEND problems "\n  the AppStream release is ${metainfo_version} of ${metainfo_date}, "
                           "not ${version} of ${changelog_date}: configure again")
endif()
if(NOT cli_status EQUAL 0 OR NOT cli_output STREQUAL "tirasol-cli ${version}")
    string(APPEND problems "\n  tirasol-cli --version says '${cli_output}' (status ${cli_status})")
endif()
if(problems)
    message(FATAL_ERROR "core/version.h says ${version}, but:${problems}")
endif()
message(STATUS "version ${version} of ${changelog_date} everywhere")
