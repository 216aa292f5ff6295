#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class UIText;
}

// The lives widget on the map (object "LifeBar"): the count, and the countdown to
// the next life. Time spent away from the map is credited from Configure's
// exitDateTime when the widget starts and after a resume.
class Life : public eng::Behaviour {
public:
    float oneLifeRecoveryTime = 0;
    bool runTimer = false;
    eng::Handle<eng::UIText> lifeText, timerText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddLife(int count);
    void ReduceLife();
    // Credits the wall-clock time since exitDateTime; false when that filled the lives.
    bool CheckRecoveryTime();
    // Advances the countdown by `duration` seconds.
    void CalculateTimer(float duration);

    // The countdown text for `timer` seconds: "MM:SS", or "HH:MM:SS" when the period
    // is an hour or more.
    static std::string CountdownText(float timer, int recoveryHour);
    // The widget on "LifeBar", if the map shows.
    static Life* OnLifeBar(eng::Engine& engine);

private:
    void ShowLife();
    void Display();
};
