#pragma once
#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class Node;

// A cage over a cell's piece ("Cage"): the piece cannot move while it is there.
class Cage : public eng::Behaviour {
public:
    CAGE_TYPE type = CAGE_TYPE::NONE;
    eng::Handle<Node> node;
};
