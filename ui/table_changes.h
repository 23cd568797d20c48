// "The table changed": once the engine has returned from an input the window made, every view
// that follows the table hears what the input did, in the order the views attached. A view is
// added by attaching it here; nothing else in the window names it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/rules/input_record.h"

namespace vistra {

class TableChanges {
 public:
  using Follower = std::function<void(const InputRecord&)>;

  void Attach(Follower follower) { followers_.push_back(std::move(follower)); }
  void Tell(const InputRecord& record) const {
    for (const Follower& f : followers_) f(record);
  }

 private:
  std::vector<Follower> followers_;
};

}  // namespace vistra
