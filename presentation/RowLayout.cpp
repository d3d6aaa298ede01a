#include "RowLayout.h"

int RowStep(int count, int limit, int cardWidth)
{
    if (count <= 6)
        return 80;
    const int span = limit - kRowLeft - cardWidth;
    // Division with the remainder kept, so that the rounding of halves is exact.
    int quotient = span / count;
    int remainder = span % count;
    if (remainder < 0) {
        --quotient;
        remainder += count;
    }
    const int twice = 2 * remainder;
    if (twice > count || (twice == count && quotient % 2 != 0))
        ++quotient;
    return quotient;
}
