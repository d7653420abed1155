/*
 * Turns an attribute's id and numbers into three texts. The numeric overloads end in the one that
 * takes strings, which alone sets the widgets.
 */
#include "ui/shell/common/StrenthAttrItem.h"

#include "core/text/StringHelper.h"

namespace idle {

void StrenthAttrItem::SetContent(int attrId, double attrBase, double percent, double attrRise) {
  const auto format = [attrId](double v) { return StringHelper::FormatAttrValueText(attrId, v); };
  std::string value = attrBase > 0 ? format(attrBase) : "";
  // The brackets hold an amount, not the percentage: a base of 200 at 15 percent shows the
  // formatted 30.
  if (attrBase > 0 && percent > 0) value += "(" + format(attrBase / 100 * percent) + ")";
  SetContent(StringHelper::FormatAttrValueName(attrId), std::move(value),
             attrRise > 0 ? " + " + format(attrRise) : "");
}

void StrenthAttrItem::SetContent(int attrId, double attrBase, double attrRise) {
  // A percent of 0 leaves the brackets out.
  SetContent(attrId, attrBase, 0, attrRise);
}

void StrenthAttrItem::SetContent(std::string name, std::string value, std::string rise) {
  Txt_Name.SetText(std::move(name));
  Txt_Attr.SetText(std::move(value));
  Txt_Attr_Add.SetText(std::move(rise));
}

}  // namespace idle
