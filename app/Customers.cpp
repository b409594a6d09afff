#include "Customers.h"

#include <string>

namespace {

int parseChoice(const std::optional<std::string>& v) {
  if (!v || v->size() != 1 || (*v)[0] < '1' || (*v)[0] >= '1' + Customers::kCount) return 1;
  return (*v)[0] - '0';
}

}  // namespace

Customers::Customers(eng::StoreService& stores, eng::Scene& scene)
    : store_(stores.open(kStore)), scene_(scene), chosen_(parseChoice(store_.read(kField))) {
  apply();
}

void Customers::choose(int n) {
  if (n < 1 || n > kCount) return;
  chosen_ = n;
  store_.write(kField, std::to_string(n));
  store_.flush();  // a choice that cannot be kept still holds for this run
  apply();
}

void Customers::apply() {
  // A pack without the customers' looks draws everyone as the art is.
  scene_.useVariant(scene_.art().variant("customer" + std::to_string(chosen_)));
}
