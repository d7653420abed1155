#pragma once

#include <cstdint>

#include "ui/shell/common/Dialog.h"

namespace idle {

struct ArtifactConfig;

// An artifact: how many the player owns, how many count, and what one does.
class Item_Artifact : public Node {
 public:
  using Node::Node;

  void SetContent(const ArtifactConfig& config, std::int64_t level);

 private:
  Value Quality{this, "Quality"};
  Image Icon{this, "Icon"};
  Text Txt_Name{this, "Txt_Name"};
  Text Txt_Level{this, "Txt_Level"};
  Text Txt_Max{this, "Txt_Max"};
  Text Txt_Des{this, "Txt_Des"};
};

// Lists the artifacts that the player has found.
class Dialog_Artifact : public Dialog {
 public:
  Dialog_Artifact(Node* parent, std::string name);

 private:
  void Start() override;
  void OnEnable() override { Show(); }
  void Show();

  Rows<Item_Artifact> items{this, "items"};
};

}  // namespace idle
