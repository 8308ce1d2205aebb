#pragma once
// The storage service's one remote file and the labels of the calls on it.
namespace nimbrel::calls {

inline constexpr const char* FILE_PATH = "/apps/Emberlorn/ostrel.data";
inline constexpr const char* SEARCH_DOWNLOAD = "searchDownload";
inline constexpr const char* SEARCH_UPLOAD = "searchUpload";
inline constexpr const char* DOWNLOAD_FILE = "downloadFile";
inline constexpr const char* UPLOAD_FILE = "uploadFile";
inline constexpr const char* DELETE_FILE = "deleteUpload";

}  // namespace nimbrel::calls
