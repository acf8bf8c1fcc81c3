// A component that a puzzle asks whether its part of the puzzle is solved.
#pragma once

namespace Quorvin::Pretend {

class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

}  // namespace Quorvin::Pretend
