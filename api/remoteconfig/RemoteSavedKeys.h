// The preference-store keys the remote configuration manager owns: a remote key followed by one of
// these suffixes holds the typed copy of its last value.
#pragma once

namespace API::RemoteConfig::RemoteSavedKeys {

inline constexpr const char* StringSuffix = "_remote_string";
inline constexpr const char* FloatSuffix = "_remote_float";
inline constexpr const char* IntSuffix = "_remote_int";
inline constexpr const char* BoolSuffix = "_remote_bool";

} // namespace API::RemoteConfig::RemoteSavedKeys
