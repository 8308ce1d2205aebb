#pragma once
// The failures and the other login events of a cloud flow, as a table: the first row that
// matches the event decides the panel text, whether the login view closes, and what follows.
#include <optional>
#include <span>
#include <string>

namespace nimbrel {

enum class Answer {
  Any,       // whether an answer came or not
  None,      // no answer came
  NotFound,  // the service answered 404: there is no remote copy
  Other,     // the service answered with another error status
};

enum class Then {
  Nothing,              // the flow waits on (the login view may open again)
  Stop,                 // the flow ends here
  UploadWithoutRemote,  // the upload goes on: no remote copy to delete
};

struct OutcomeRow {
  const char* event;
  const char* apiType;  // nullptr: any
  Answer answer;
  bool afterDelete;     // only when this flow has deleted the remote copy
  const char* text;     // nullptr: the panel text stays
  bool closeView;
  Then then;
};

struct OutcomeQuery {
  std::string event;
  std::string apiType;
  bool answered = false;
  int status = 0;
  bool remoteDeleted = false;
};

std::span<const OutcomeRow> outcomeTable();
// The first row that matches, or none.
std::optional<OutcomeRow> findOutcome(const OutcomeQuery& q);

}  // namespace nimbrel
