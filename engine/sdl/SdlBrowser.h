#pragma once

namespace eng {
// Lets Browser::Open use the platform's browser through SDL (a windowed run).
void InstallSdlBrowser();
}  // namespace eng
