/*
 * Linear scans for the largest and smallest of v's first count elements; because the comparisons
 * are strict, ties keep the first position, so "7 7" gives 0.
 */
#include "UnitPP.h"

void VecMax(Integer count, const vec& v, Integer& largest, Integer& position) {
    largest = v[0];
    position = 0;
    for (Integer i = 0; i < count; ++i)
        if (v[i] > largest) {
            largest = v[i];
            position = i;
        }
}

void VecMin(Integer count, const vec& v, Integer& smallest, Integer& position) {
    smallest = v[0];
    position = 0;
    for (Integer i = 0; i < count; ++i)
        if (v[i] < smallest) {
            smallest = v[i];
            position = i;
        }
}
