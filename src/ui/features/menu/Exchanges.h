#pragma once

#include "ui/features/menu/ExchangeDialog.h"

// The three exchanges. IsOffered tells the floating menu whether to list one.
namespace idle {

// The festival's exchange, whose offers unlock tier by tier.
class Dialog_Festive final : public ExchangeDialog {
 public:
  Dialog_Festive(Node* parent, std::string name);

  static const std::string& FestivalName();
  // Also before the festival, and for a day after it.
  static bool IsOffered();

 private:
  void Prepare() override;
  std::vector<FestiveOffer> Offers() const override;
  void CountExchanges(int offerId, int times) override;
};

// The Sunday exchange, whose limits start afresh every week.
class Dialog_Festive_Week final : public ExchangeDialog {
 public:
  Dialog_Festive_Week(Node* parent, std::string name);

  static bool IsOffered();

 private:
  void Prepare() override;
  std::vector<FestiveOffer> Offers() const override;
  void CountExchanges(int offerId, int times) override;
};

// The exchange of a player's first thirty days, whose offers unlock day by day.
class Dialog_Seven_Day final : public ExchangeDialog {
 public:
  Dialog_Seven_Day(Node* parent, std::string name);

  static bool IsOffered();

 private:
  void Prepare() override;
  std::vector<FestiveOffer> Offers() const override;
  void CountExchanges(int offerId, int times) override;
};

}  // namespace idle
