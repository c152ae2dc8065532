#pragma once
// What the "Game manager" template carries from the shipped data: the kit list, and one
// empty owned entry per catalogue item (an entry fills when the item is bought).
#include <vector>

#include "core/career_data.h"
#include "core/kit_list.h"
#include "core/shop_catalog.h"

void FillTemplateData(CareerData& data, const ShopCatalog& catalog, const std::vector<KitDesign>& kits);
