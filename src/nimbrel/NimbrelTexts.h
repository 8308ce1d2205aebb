#pragma once
// The wait panel's texts, the same in every language.
namespace nimbrel::texts {

inline constexpr const char* COMMUNICATING = "正在與服務器通信...";
inline constexpr const char* SYNC_START = "開始同步存檔...";
inline constexpr const char* DOWNLOAD_DONE = "下載成功,可以關閉該頁面了.";
inline constexpr const char* NO_REMOTE_UPLOADING = "没有上传过进度,开始上传.o(╯□╰)o";
inline constexpr const char* UPLOAD_START = "開始上傳存檔...";
inline constexpr const char* UPLOAD_DONE = "上傳成功,可以關閉該頁面了.";
inline constexpr const char* ENDED_1 = "與服務器通信終止了,請檢查網絡或重試.(1).";
inline constexpr const char* ENDED_2 = "與服務器通信終止了,請檢查網絡或重試.(2).";
inline constexpr const char* NETWORK_ERROR = "遇到錯誤嘍!請檢查網絡!╮(╯_╰)╭";
inline constexpr const char* NEVER_UPLOADED = "好像沒有上傳過進度吶.o(╯□╰)o";
inline constexpr const char* DOWNLOAD_FAILED = "下載時發生了意外.o(╯□╰)o";
// A failed token request.
inline constexpr const char* ENDED_3 = "與服務器通信終止了,請檢查網絡或重試.(3).";
// An upload that failed after the remote copy was deleted.
inline constexpr const char* UPLOAD_FAILED_REMOTE_DELETED = "上傳失敗,雲上的存檔已被刪除,請重新上傳.o(╯□╰)o";

}  // namespace nimbrel::texts
