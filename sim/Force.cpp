// The accelerations of the forces a lesson can choose.
#include "sim/Force.h"

#include <cmath>

namespace {

// The push along the motion, a hundredth of gravity at the semi-major axis: over a revolution
// it changes the areal velocity by some ten per cent and the orbit stays in the picture.
constexpr double kPush = 0.01;
// The spring that joins gravity in the rosette, twice the one of the force growing as r: the
// planet comes near the sun three times a revolution, each time a third of a turn on, and
// however far it starts, the spring brings it back.
constexpr double kRosetteSpring = 2.0;

}  // namespace

Vec2 AccelerationOf(Force force, Vec2 position, Vec2 velocity)
{
    const double r = std::hypot(position.x, position.y);
    const Vec2 gravity = position * (-1.0 / (r * r * r));
    switch (force) {
    case Force::Gravity: return gravity;
    case Force::Linear: return position * -1.0;
    case Force::Rosette: return gravity + position * -kRosetteSpring;
    case Force::Sideways: {
        const double speed = std::hypot(velocity.x, velocity.y);
        return speed > 0.0 ? gravity + velocity * (kPush / speed) : gravity;
    }
    }
    return gravity;
}
