#pragma once
// What the video rewards, and the career's screens, ask of screens above the core. The
// screens implement these and are found by their scene-object names.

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

// The top bar's coin count-ups, on "TopBar".
class CoinRewardReceiver {
 public:
  static constexpr const char* kObjectName = "TopBar";
  virtual ~CoinRewardReceiver() = default;
  // The coin count-up for `dinero` coins of a video's reward already added to the record.
  virtual void HacerAnimacionCobrarVideoAd(int dinero) = 0;
  // The same for an event's prize.
  virtual void HacerAnimacionCobrarEvento(int dinero) = 0;
  // The salary count-up, after the bar froze the counter at the match's end.
  virtual void HacerAnimacionCobrar() = 0;
};
