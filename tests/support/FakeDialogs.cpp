/*
 * Logs each request, then hands out queued answers front first, each used once.
 */
#include "FakeDialogs.h"

namespace test {

std::string TFakeDialogs::OpenFile(const fmx::platform::TOpenFileRequest& request) {
  requests.push_back(request);
  if (answers.empty()) return {};
  std::string answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace test
