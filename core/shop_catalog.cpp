#include "core/shop_catalog.h"

#include "core/save_records.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"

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
  return std::move(*catalog);
}
