/*
 * Answers whether assistive technology listens from a replaceable function, or from
 * QAccessible::isActive() while that function is empty.
 */
#include "ui/assistive_technology.h"

#include <QAccessible>

#include <utility>

namespace vistra {

namespace {

std::function<bool()>& Answer() {
  static std::function<bool()> answer;
  return answer;
}

}  // namespace

bool AssistiveTechnologyListens() { return Answer() ? Answer()() : QAccessible::isActive(); }

void AnswerAssistiveTechnologyListens(std::function<bool()> answer) {
  Answer() = std::move(answer);
}

}  // namespace vistra
