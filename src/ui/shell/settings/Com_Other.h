#pragma once

#include <string>

#include "engine/Widgets.h"

namespace idle {

struct WebResultWrapper;

// The display options and, once the code has been entered, the account and the cloud save.
// Requests run on the game controller, so that closing the settings loses no reply.
class Com_Other : public Component {
 public:
  // The seconds between two uploads, and between two downloads.
  static constexpr int CdSaveTime = 1800;
  static constexpr int CdLoadTime = 7200;

  Com_Other(Node* parent, std::string name);

  // Fills the tab from the player.
  void Init();

 private:
  void Start() override { Init(); }
  void Update() override;

  // The display options, which reach storage with the next save.
  static void ShowSkill(bool show);
  static void ShowDamage(bool show);
  static void ShowPlayerEffect(bool show);
  static void onValueChange(int index);

  static bool CheckShow();
  static bool HasCloudSave();
  void ShowAccount();
  // The last upload and the two cool-downs.
  void Show();

  // Binding.
  void OnClick_Change();
  void OnBindReply(const std::string& account, const WebResultWrapper& reply);

  // Uploading.
  void OnClick_Save() { saveData(); }
  void saveData();
  void OnUploadFailed(std::string message);

  // Downloading. A copy that decodes is saved, then replaces the player and ends the game.
  void OnClick_Load() { loadData(); }
  void loadData();
  void OnDownloaded(const std::string& text, const std::string& account);
  void OnDownloadFailed(std::string message);

  Toggle tog_Monster_Skill{this, "tog_Monster_Skill"};
  Toggle tog_Monster_Damage{this, "tog_Monster_Damage"};
  Toggle tog_Player{this, "tog_Player"};
  Dropdown dp_InfoColor{this, "dp_InfoColor"};
  Text Txt_DeviceId{this, "Txt_DeviceId"};
  Text Txt_FileId{this, "Txt_FileId"};

  Node Cloud{this, "Cloud"};
  Text txt_Info{&Cloud, "txt_Info"};
  Node Tf_Login{&Cloud, "Tf_Login"};
  InputField If_Account{&Tf_Login, "If_Account"};
  InputField If_Pwd{&Tf_Login, "If_Pwd", InputField::Content::Password};
  Button btn_Change{&Tf_Login, "btn_Change"};
  Node Bound{&Cloud, "Bound"};
  Text txt_Memo{&Bound, "txt_Memo"};
  Text Txt_Save_Auto{&Bound, "Txt_Save_Auto"};
  Button btn_Save{&Bound, "btn_Save"};
  Text Txt_Save{&Bound, "Txt_Save"};
  Button btn_Load{&Bound, "btn_Load"};
  Text Txt_Load{&Bound, "Txt_Load"};

  double currentRoundTime = 0;
};

}  // namespace idle
