/*
 * Maps a failed or broken-off cloud step to the panel text, the fate of the login view and what
 * the flow does next. findOutcome scans kRows from the top and returns the first row whose filters
 * all pass, so the order of the rows carries meaning and a narrow row must stand above a wider
 * one.
 */
#include "src/nimbrel/NimbrelOutcomes.h"

#include <array>

#include "src/nimbrel/NimbrelStorageCalls.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/APIEvent.h"
#include "src/oauth2/Nimbrel.h"

namespace nimbrel {
namespace {
using oauth2::APIErrorEvent;
constexpr const char* USER_CHECK = oauth2::Nimbrel::API_GET_UID;
constexpr bool kClose = true, kKeep = false;

// An unanswered downloadFile stops at the general no-answer row, which stands above its own
// label's row. An uploadFile answered 500 gives the remote-deleted text if this flow deleted the
// copy, else the network text. The size must equal the number of rows: a spare one would have a
// null event, which findOutcome cannot compare.
constexpr std::array<OutcomeRow, 13> kRows = {{
    {APIErrorEvent::AUTHORIZATION_DENIED_ERROR, nullptr, Answer::Any, false, texts::ENDED_1, kClose, Then::Stop},
    {APIErrorEvent::AUTHORIZATION_CODE_ERROR, nullptr, Answer::Any, false, texts::ENDED_2, kClose, Then::Stop},
    {APIErrorEvent::ACCESS_TOKEN_ERROR, nullptr, Answer::Any, false, texts::ENDED_3, kClose, Then::Stop},
    // Once the remote copy is gone, a failed upload says so, answered or not.
    {APIErrorEvent::API_ERROR, calls::UPLOAD_FILE, Answer::Any, true, texts::UPLOAD_FAILED_REMOTE_DELETED, kClose, Then::Stop},
    // No answer is tested before the labels; the user check then opens the login view again.
    {APIErrorEvent::API_ERROR, USER_CHECK, Answer::None, false, texts::NETWORK_ERROR, kClose, Then::Nothing},
    {APIErrorEvent::API_ERROR, nullptr, Answer::None, false, texts::NETWORK_ERROR, kClose, Then::Stop},
    {APIErrorEvent::API_ERROR, calls::SEARCH_DOWNLOAD, Answer::NotFound, false, texts::NEVER_UPLOADED, kClose, Then::Stop},
    {APIErrorEvent::API_ERROR, calls::DOWNLOAD_FILE, Answer::Any, false, texts::DOWNLOAD_FAILED, kKeep, Then::Stop},
    {APIErrorEvent::API_ERROR, calls::SEARCH_UPLOAD, Answer::NotFound, false, texts::NO_REMOTE_UPLOADING, kKeep,
     Then::UploadWithoutRemote},
    {APIErrorEvent::API_ERROR, calls::DELETE_FILE, Answer::Any, false, texts::NETWORK_ERROR, kClose, Then::Stop},
    {APIErrorEvent::API_ERROR, calls::UPLOAD_FILE, Answer::Any, false, texts::NETWORK_ERROR, kClose, Then::Stop},
    {APIErrorEvent::API_ERROR, USER_CHECK, Answer::Any, false, nullptr, kKeep, Then::Nothing},
    // Any other answered error of a lookup: the remote copy may exist, so nothing goes on.
    {APIErrorEvent::API_ERROR, nullptr, Answer::Other, false, texts::NETWORK_ERROR, kClose, Then::Stop},
}};

bool answerMatches(Answer a, const OutcomeQuery& q) {
  switch (a) {
    case Answer::Any: return true;
    case Answer::None: return !q.answered;
    case Answer::NotFound: return q.answered && q.status == 404;
    case Answer::Other: return q.answered && q.status != 404;
  }
  return false;
}
}  // namespace

std::span<const OutcomeRow> outcomeTable() { return kRows; }

std::optional<OutcomeRow> findOutcome(const OutcomeQuery& q) {
  for (const auto& row : kRows) {
    if (q.event != row.event) continue;
    if (row.apiType && q.apiType != row.apiType) continue;
    if (!answerMatches(row.answer, q)) continue;
    // A row without the flag matches whether or not a delete happened; the flag only narrows.
    if (row.afterDelete && !q.remoteDeleted) continue;
    return row;
  }
  return std::nullopt;
}

}  // namespace nimbrel
