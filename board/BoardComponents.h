#pragma once

// Registers the component types of the level and board code under their class
// names, so templates can name them: Configure, LevelLoader, Board, Node, Tile,
// Waffle, Cage, Item.
void RegisterBoardComponents();
