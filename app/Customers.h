// The customer the child makes over: one of the character's looks in the art (the variants
// "customer1" to "customer4"), chosen on the level screen and kept in a store of its own, so
// that play on the title screen starts with the one chosen last.
#pragma once

#include "engine/scene.h"
#include "engine/services/store.h"

class Customers {
 public:
  static constexpr int kCount = 4;
  static constexpr const char* kStore = "Customer";
  static constexpr const char* kField = "customer";

  // Reads the stored choice (customer 1 when there is none or it is not one of the four) and
  // draws her in that look from the next screen on.
  Customers(eng::StoreService& stores, eng::Scene& scene);

  int chosen() const { return chosen_; }
  // Keeps the choice and draws her in that look from the next screen on; n outside 1..4 is ignored.
  void choose(int n);

 private:
  void apply();
  eng::Store& store_;
  eng::Scene& scene_;
  int chosen_ = 1;
};
