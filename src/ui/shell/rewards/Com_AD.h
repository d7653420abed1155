#pragma once

#include <functional>
#include <vector>

#include "core/enums/ProgressEnums.h"
#include "ui/shell/common/Dialog.h"

namespace idle {

// The reward panel: four kinds of reward, each to be claimed three times a day. A claim is paid
// at once; no advertisement is shown.
class Com_AD : public Dialog {
 public:
  // The cool-down in seconds after a video that was watched, and after one that failed.
  static constexpr int Time_Success = 30;
  static constexpr int Time_Error = 3;

  Com_AD(Node* parent, std::string name);

  void Open();
  // The counts start afresh on show when the day turns.
  void OnBattleStart() override;

  // Claiming.

  void ReadAd(ADTypeEnum type);
  // Whether the kind has claims left today.
  static bool CheckCount(ADTypeEnum type);
  // Pays and counts one claim, unless the day's are used up or the bag has no room.
  void RewardAd(ADTypeEnum type, bool real);

  // Claiming by video, for a host that shows them. The panel's buttons use none of this.

  // Takes the result of GameProcessor::ShowVideoAd.
  void OnVideoResult(ADTypeEnum type, int result);
  void ErrorAd();
  // Whether so many videos failed today that the host is best not asked again.
  static bool CheckErrorPlatform();
  // Whether the cool-down is over; if so, the next one begins.
  bool CheckCd() const;
  // Stands in for a video with a countdown of most of a minute, for the lesser reward.
  void ReadFakeAd(ADTypeEnum type);
  Routine ShowFakeAD(std::function<void()> endCallback);

 private:
  struct Claim {
    ADTypeEnum type;
    Button& button;
    Text& counter;
  };

  void Update() override;
  void UpdateAdData();
  Routine RestButtons();

  std::vector<Claim> claims_;
  Text txt_Error_Count{this, "txt_Error_Count"};
  Text txt_Time{this, "txt_Time"};
  Node tran_FakeAD{this, "tran_FakeAD"};
  Text txt_FakeAD{&tran_FakeAD, "txt_FakeAD"};
  int CD_Time = 0;
};

}  // namespace idle
