#include "ui/workshop/WorkshopTemplates.h"

#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopShop.h"

namespace Quorvane {

void RegisterWorkshopTemplates(Templates& templates) {
    // TODO: give each its `Lay` function.
    templates.Add<UIWorkshop>([](UIWorkshop&, Node&) {});
    templates.Add<UIWorkshopShop>([](UIWorkshopShop&, Node&) {});
}

}  // namespace Quorvane
