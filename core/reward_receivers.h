#pragma once
// What the video rewards ask of screens above the core. The screens implement these and
// the game manager finds them by their scene-object names.

// The match end screen, on "MatchManager".
class DoubleSalaryReceiver {
 public:
  static constexpr const char* kObjectName = "MatchManager";
  virtual ~DoubleSalaryReceiver() = default;
  // Starts, on the screen itself, the count-up that makes `doble` the match's pay.
  virtual void EmpiezaCuentaPlus(int doble) = 0;
  // Hides the double-salary button.
  virtual void HideBotonX2() = 0;
};

// The top bar, on "TopBar".
class CoinRewardReceiver {
 public:
  static constexpr const char* kObjectName = "TopBar";
  virtual ~CoinRewardReceiver() = default;
  // The coin count-up for `dinero` coins already added to the record.
  virtual void HacerAnimacionCobrarVideoAd(int dinero) = 0;
};
