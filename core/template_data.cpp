/*
 * Discards the career's kits and owned items, then copies in the designs' kits and one default
 * entry per catalogue item, keeping indexes aligned.
 */
#include "core/template_data.h"

void FillTemplateData(CareerData& data, const ShopCatalog& catalog, const std::vector<KitDesign>& kits) {
  data.equipaciones.clear();
  for (const KitDesign& design : kits) data.equipaciones.push_back(design.kit);
  data.botasCompradas.assign(catalog.botas.size(), EquipInfo{});
  data.pelosComprados.assign(catalog.pelos.size(), EquipInfo{});
  data.accesoriosComprados.assign(catalog.accesorios.size(), EquipInfo{});
  data.lujoComprados.assign(catalog.lujos.size(), EquipInfo{});
}
