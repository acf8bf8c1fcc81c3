// Marks banner adapters; banners have no operations of their own here.
#pragma once

namespace Quorvin::Monetization {

class IBanner {
public:
    virtual ~IBanner() = default;
};

}  // namespace Quorvin::Monetization
