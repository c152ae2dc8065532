#pragma once
// Career data with owned-item lists of the lengths a template gives.
#include "core/career_data.h"

namespace test {

inline CareerData templateData() {
  CareerData data;
  data.botasCompradas.resize(6);
  data.pelosComprados.resize(12);
  data.accesoriosComprados.resize(6);
  data.lujoComprados.resize(16);
  return data;
}

}  // namespace test
