/*
 * Reads the catalogue text, parses it into five item lists and brings their numbers into the
 * ranges of the stored records; a failure at either of the first two steps gives empty lists.
 */
#include "core/shop_catalog.h"

#include "core/save_records.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"

// Placed before LoadShopCatalog because fromJson needs this specialisation when it is instantiated
// there.
template <>
struct engine::RecordFields<ShopCatalog> {
  static constexpr auto list() {
    return std::make_tuple(field("botas", &ShopCatalog::botas), field("pelos", &ShopCatalog::pelos),
                           field("accesorios", &ShopCatalog::accesorios), field("bebidas", &ShopCatalog::bebidas),
                           field("lujos", &ShopCatalog::lujos));
  }
};

ShopCatalog LoadShopCatalog(const engine::Resources& resources) {
  const std::optional<std::string> text = resources.loadText(ShopCatalog::kResourceName);
  if (!text) return {};
  std::optional<ShopCatalog> catalog = engine::fromJson<ShopCatalog>(*text, ShopCatalog::kResourceName);
  if (!catalog) {
    engine::log::error("the shop catalogue cannot be read; the shop is empty");
    return {};
  }
  // Its numbers are copied into the stored lists at a purchase: they keep the same ranges.
  for (std::vector<EquipInfo>* list :
       {&catalog->botas, &catalog->pelos, &catalog->accesorios, &catalog->bebidas, &catalog->lujos})
    for (EquipInfo& item : *list) KeepInRange(item, ShopCatalog::kResourceName);
  // Moves the lists out of the optional; returning *catalog would copy them.
  return std::move(*catalog);
}
