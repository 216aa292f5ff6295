/*
 * Counts down to the next life and shows lives and time on the life bar. The shared state (life,
 * timer, exitDateTime) sits in Configure, and Life adds the length of one period and the runTimer
 * flag. Start loads that state; Update clamps it, has CheckRecoveryTime credit the time spent
 * away, then feeds frame time to CalculateTimer, which grants lives through AddLife. Start has to
 * run before time is counted, since it works out the period.
 */
#include "meta/lives/Life.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Configure.h"
#include "core/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/UIText.h"
#include "meta/levelend/PopupParts.h"

namespace {
// Whatever the store held: 0 <= life <= maxLife, 0 <= timer <= one period.
void Clamp(Configure& c, float period) {
    // maxLife goes first because std::clamp needs an upper bound that is not below the lower one.
    c.maxLife = std::max(c.maxLife, 0);
    c.life = std::clamp(c.life, 0, c.maxLife);
    // The isfinite test catches NaN, which would pass both range checks since its comparisons are
    // false.
    if (!std::isfinite(c.timer) || c.timer < 0) c.timer = 0;
    if (period > 0 && c.timer > period) c.timer = period;
}
}  // namespace

Life* Life::OnLifeBar(eng::Engine& engine) {
    eng::GameObject* g = engine.Find("LifeBar");
    return g ? g->GetComponent<Life>() : nullptr;
}

void Life::Awake() {
    lifeText = PopupParts::Find<eng::UIText>(*this, "LifeText");
    timerText = PopupParts::Find<eng::UIText>(*this, "TimerText");
    // Captures nothing and looks Life up on the bar passed in, so the hook keeps no pointer to a
    // destroyed Life.
    Configure::stopLifeCountdown = [](eng::GameObject& bar) {
        if (Life* l = bar.GetComponent<Life>()) l->runTimer = false;
    };
}

void Life::Start() {
    Configure* c = Configure::instance.get();
    if (!c) return;
    eng::SettingsStore& store = gameObject()->engine().settings();
    // One period in seconds: 0 hours, 30 minutes and 0 seconds give 1800.
    oneLifeRecoveryTime =
        float(c->lifeRecoveryHour) * 3600 + float(c->lifeRecoveryMinute) * 60 + float(c->lifeRecoverySecond);
    if (!store.HasKey(Configure::stringLife)) {
        c->life = std::max(c->maxLife, 0);
        store.SetInt(Configure::stringLife, c->life);
        store.Flush();
    }
    // A nonzero timer means Configure already holds a countdown; its life, timer and exit time
    // then win over the stored ones.
    if (c->timer == 0) {
        c->exitDateTime = store.GetString(Configure::exit_date_time, DateTimeText::MinValue());
        c->timer = store.GetFloat(Configure::stringTimer, 0);
        c->life = store.GetInt(Configure::stringLife, c->maxLife);
    }
    Clamp(*c, oneLifeRecoveryTime);
    Display();
}

void Life::Update() {
    Configure* c = Configure::instance.get();
    if (!c) return;
    Clamp(*c, oneLifeRecoveryTime);
    // Lives are short but no countdown runs, as after a scene load. A true result starts the
    // countdown; after a complete refill it is false and the timer stays off.
    if (!runTimer && c->life < c->maxLife && CheckRecoveryTime()) runTimer = true;
    if (runTimer) CalculateTimer(gameObject()->engine().time().deltaTime);
    Display();
}

void Life::OnDestroy() {
    // Time off the map is credited from here when the map comes back.
    if (Configure* c = Configure::instance.get(); c && runTimer) c->exitDateTime = DateTimeText::Now();
}

void Life::ShowLife() {
    if (eng::UIText* t = lifeText.get())
        if (Configure* c = Configure::instance.get()) t->text = std::to_string(c->life);
}

void Life::Display() {
    Configure* c = Configure::instance.get();
    if (!c) return;
    if (c->life < c->maxLife) {
        ShowLife();
        if (eng::UIText* t = timerText.get()) t->text = CountdownText(c->timer, c->lifeRecoveryHour);
        return;
    }
    ShowLife();
    // Start and Update clamp before calling Display, so life equals maxLife here and a full bar of
    // five reads "5/5".
    if (eng::UIText* t = timerText.get()) t->text = std::to_string(c->life) + "/" + std::to_string(c->life);
    runTimer = false;
    // The zero makes ReduceLife begin a whole new period at the next loss.
    c->timer = 0;
}

std::string Life::CountdownText(float timer, int recoveryHour) {
    // With recoveryHour below 1 the hours are folded into the minutes: 3725 seconds read
    // "01:02:05" or "62:05". A timer that is not finite reads as zero.
    double t = std::isfinite(timer) ? std::max(0.0, double(timer)) : 0.0;
    int h = int(std::floor(t / 3600));
    int m = int(std::floor((t - 3600.0 * h) / 60));
    int s = int(std::floor(t - 3600.0 * h - 60.0 * m));
    char buf[32];
    if (recoveryHour >= 1) std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    else std::snprintf(buf, sizeof buf, "%02d:%02d", m + 60 * h, s);
    return buf;
}

void Life::AddLife(int count) {
    Configure* c = Configure::instance.get();
    if (!c) return;
    // A negative count adds nothing, and a surplus is cut: 4 lives plus 3 with a maximum of 5 give
    // 5.
    c->life = std::clamp(c->life + std::max(count, 0), 0, std::max(c->maxLife, 0));
    ShowLife();
}

void Life::ReduceLife() {
    Configure* c = Configure::instance.get();
    if (!c) return;
    c->life = std::max(c->life - 1, 0);
    ShowLife();
    c->exitDateTime = DateTimeText::Now();
    // The countdown starts now, not on the next frame, so that a scene change in
    // between cannot lose it.
    if (c->life < c->maxLife && c->timer <= 0) {
        // Reached only with no time left on the timer, so a loss during a countdown keeps the time
        // already waited.
        c->timer = oneLifeRecoveryTime;
        runTimer = true;
    }
}

bool Life::CheckRecoveryTime() {
    Configure* c = Configure::instance.get();
    if (!c) return false;
    // MinValue marks that no exit time is stored; using the present instead makes the elapsed time
    // about 0.
    if (c->exitDateTime == DateTimeText::MinValue()) c->exitDateTime = DateTimeText::Now();
    int64_t now = DateTimeText::NowSeconds();
    int64_t elapsed = 0;
    if (auto then = DateTimeText::ToSeconds(c->exitDateTime)) {
        // A clock set back credits nothing; the countdown goes on from where it was.
        elapsed = std::max<int64_t>(0, now - *then);
    } else {
        eng::Log::Error("lives: the stored exit time \"" + c->exitDateTime + "\" (settings key " +
                        Configure::exit_date_time + ") is not a date-time; no time is credited");
    }
    // Moved up to now so that the same stretch of time is not credited twice.
    c->exitDateTime = DateTimeText::FromSeconds(now);
    // More time than all missing lives need: with a period of 1800 and 2 of 5 lives, anything
    // above 5400 seconds fills up at once.
    if (double(elapsed) > double(oneLifeRecoveryTime) * double(c->maxLife - c->life)) {
        c->life = std::max(c->maxLife, 0);
        ShowLife();
        c->timer = 0;
        return false;
    }
    CalculateTimer(float(elapsed));
    return true;
}

void Life::CalculateTimer(float d) {
    Configure* c = Configure::instance.get();
    if (!c) return;
    // At least one second, because p is a divisor below.
    const float p = std::max(oneLifeRecoveryTime, 1.0f);
    if (!std::isfinite(d) || d < 0) d = 0;
    if (d < 1 && c->timer <= 0) c->timer = p;
    if (c->timer > d) {
        c->timer -= d;
        ShowLife();
        return;
    }
    // With d below 1 and p at least 1, a step ends no more than this one countdown; the bit of d
    // past its end is dropped.
    if (d < 1) {
        AddLife(1);
        c->timer = p;
        return;
    }
    // One life for the running countdown, one more for each full period after it.
    double rest = double(d) - std::max(0.0, double(c->timer));
    // With p = 1800, timer = 600 and d = 4500, rest is 3900 and holds two periods: three lives are
    // added and the timer restarts at 1500.
    double periods = std::floor(rest / p);
    // Capped before the cast so that a huge quotient cannot overflow int.
    AddLife(1 + int(std::min(periods, double(std::max(c->maxLife, 0)))));
    c->timer = float(p - (rest - periods * p));
    if (c->timer <= 0) c->timer = p;
}
