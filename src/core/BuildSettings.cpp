#include "core/BuildSettings.h"

// The build defines these macros for this file alone.
namespace idle::BuildSettings {

std::string_view AesKey() { return IDLE_AES_KEY; }
std::string_view Md5Salt() { return IDLE_MD5_SALT; }
std::string_view DataKey() { return IDLE_DATA_KEY; }
std::string_view SignKey() { return IDLE_SIGN_KEY; }
std::string_view ServerUrl() { return IDLE_SERVER_URL; }
std::string_view CloudCode() { return IDLE_CLOUD_CODE; }
std::string_view CrashAppId() { return IDLE_CRASH_APP_ID; }

}  // namespace idle::BuildSettings
