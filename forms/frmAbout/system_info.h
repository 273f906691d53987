// How the About window finds and starts the system-information tool: two
// registry values, read only, and a file lookup, over the platform's
// services. No widgets, so the lookup is tested with an in-memory registry.
#pragma once

#include <optional>
#include <string>

#include "forms/common/message.h"
#include "platform/system_services.h"

namespace tirasol::frmAbout {

// Shown for every failure of the lookup or of the start, with no icon and the
// application's title.
inline constexpr Message sysInfoUnavailable{"System Information Is Unavailable At This Time", MessageIcon::None, ""};

// Where the tool's full path is written, and where the folder that holds
// MSINFO32.EXE is written.
inline constexpr const char* msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* msinfoPathValue = "PATH";
inline constexpr const char* sharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* sharedToolsMsinfoValue = "MSINFO";
inline constexpr const char* msinfoFile = "\\MSINFO32.EXE";

// A value with no data at all has no last character to trim: that is a fault
// of the lookup as a whole, not a missing value.
struct RegistryValueFault {};

// Reads the value `valueName` of the key `subKeyPath` under `rootKey` into
// `valueText`: a string as its text, a double word as "&h" and hex digits,
// and any other type leaves `valueText` as it came. False, with `valueText`
// empty, when the key or the value cannot be read.
// Throws RegistryValueFault for a value with no data, so that the caller
// stops looking; the key is closed either way.
[[nodiscard]] bool GetKeyValue(platform::SystemServices& system, platform::RegKey rootKey,
                               const std::string& subKeyPath, const std::string& valueName, std::string& valueText);

// Finds the tool (the "PATH" value as it stands, else MSINFO32.EXE in the
// "MSINFO" folder if it is there) and starts it. Returns the message to show
// when it cannot, nothing when the tool was started.
[[nodiscard]] std::optional<Message> StartSysInfo(platform::SystemServices& system);

}  // namespace tirasol::frmAbout
