#pragma once
#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class Node;

// The waffle layer under a cell's piece ("Waffle"), one to three layers thick.
class Waffle : public eng::Behaviour {
public:
    WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
    eng::Handle<Node> node;
};
