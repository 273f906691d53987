#include "core/angles.h"

namespace tirasol {

double dmsToDegrees(const DmsAngle& angle) {
    return angle.degrees + (angle.minutes + angle.seconds / 60) / 60;
}

double westDmsToDegrees(const DmsAngle& angle) {
    return angle.degrees - (angle.minutes + angle.seconds / 60) / 60;
}

}  // namespace tirasol
