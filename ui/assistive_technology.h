// Whether assistive technology listens now: only then does the table build what it says. A test
// may give the answer in its place.
#pragma once

#include <functional>

namespace vistra {

bool AssistiveTechnologyListens();
// The answer a test gives from now on; an empty function gives Qt's own again.
void AnswerAssistiveTechnologyListens(std::function<bool()> answer);

}  // namespace vistra
