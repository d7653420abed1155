#pragma once

#include <string>
#include <string_view>

#include "engine/Widgets.h"

namespace idle {

// The base tab of the settings: the hero's name, and the code that reveals the cloud save.
class Com_Settings : public Component {
 public:
  // The widest name. A character as the player sees it counts as its widest code point: an ASCII
  // one 1, one beyond the basic plane 4, any other 2.
  static constexpr int CHARACTER_LIMIT = 10;

  Com_Settings(Node* parent, std::string name);

  // The name that a typed text gives (see Names::Clean); empty when it gives none.
  static std::string SplitNameByUTF8(std::string_view text);

 private:
  void OnEnable() override;
  void OnClick_ChangeName();
  void OnClick_Code();

  InputField if_Name{this, "if_Name"};
  Button btn_ChangeName{this, "btn_ChangeName"};
  InputField if_Code{this, "if_Code"};
  Button btn_Code{this, "btn_Code"};
};

}  // namespace idle
