#pragma once
// Registers the level's popup behaviours with the template reader.
void RegisterLevelEndComponents();
