#pragma once

namespace eng {

// Registers the effect components with ComponentFactory, so templates can use
// them: EffectBurst and EffectPool.
void RegisterEffectComponents();

}  // namespace eng
