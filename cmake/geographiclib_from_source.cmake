# GeographicLib built from Debian's source package (tools/debian-sources.sh
# geographiclib) with the build's own compiler, for the targets that Debian's
# binary package does not serve: arm64, whose headers cannot be installed
# beside this machine's, and WebAssembly. The parts the exact reference uses:
# the transverse Mercator projection (Krüger's series and the exact one) and
# the geodesic. No contraction,
# as Debian's x86-64 build has none. Gives the target GeographicLib_from_source.
file(GLOB geographiclib_candidates LIST_DIRECTORIES true ${TIRASOL_SOURCES_DIR}/geographiclib-*)
list(FILTER geographiclib_candidates EXCLUDE REGEX "\\.(tar|dsc|xz|gz)")
set(geographiclib_default "")
if(geographiclib_candidates)
    list(GET geographiclib_candidates 0 geographiclib_default)
endif()
set(TIRASOL_GEOGRAPHICLIB_SOURCE "${geographiclib_default}" CACHE PATH
    "Debian's GeographicLib sources (tools/debian-sources.sh geographiclib)")
set(source ${TIRASOL_GEOGRAPHICLIB_SOURCE})
if(NOT EXISTS ${source}/src/TransverseMercatorExact.cpp)
    message(FATAL_ERROR "No GeographicLib sources at '${source}': run tools/debian-sources.sh geographiclib")
endif()

# Config.h as GeographicLib's own build writes it: the version, double
# precision, a static library.
file(STRINGS ${source}/VERSION PROJECT_VERSION LIMIT_COUNT 1)
string(REPLACE "." ";" version_parts ${PROJECT_VERSION})
list(GET version_parts 0 PROJECT_VERSION_MAJOR)
list(GET version_parts 1 PROJECT_VERSION_MINOR)
list(GET version_parts 2 PROJECT_VERSION_PATCH)
include(CheckTypeSize)
check_type_size("long double" long_double_size LANGUAGE CXX)
check_type_size("double" double_size LANGUAGE CXX)
if(long_double_size GREATER double_size)
    set(GEOGRAPHICLIB_HAVE_LONG_DOUBLE 1)
else()
    set(GEOGRAPHICLIB_HAVE_LONG_DOUBLE 0)
endif()
set(GEOGRAPHICLIB_WORDS_BIGENDIAN 0)
set(GEOGRAPHICLIB_PRECISION 2)
set(GEOGRAPHICLIB_DATA "/usr/share/GeographicLib")
set(GEOGRAPHICLIB_LIB_TYPE_VAL 0)
set(generated ${CMAKE_BINARY_DIR}/geographiclib/include)
configure_file(${source}/include/GeographicLib/Config.h.in ${generated}/GeographicLib/Config.h)

add_library(GeographicLib_from_source STATIC
    ${source}/src/Math.cpp
    ${source}/src/EllipticFunction.cpp
    ${source}/src/TransverseMercator.cpp
    ${source}/src/TransverseMercatorExact.cpp
    ${source}/src/Geodesic.cpp
    ${source}/src/GeodesicLine.cpp)
target_include_directories(GeographicLib_from_source SYSTEM PUBLIC ${generated} ${source}/include)
target_compile_definitions(GeographicLib_from_source PUBLIC GEOGRAPHICLIB_SHARED_LIB=0)
# Not held to this project's warnings.
set_target_properties(GeographicLib_from_source PROPERTIES COMPILE_OPTIONS "${tirasol_fp_options};-w"
                                                           COMPILE_WARNING_AS_ERROR OFF)
