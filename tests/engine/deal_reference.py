#!/usr/bin/env python3
"""The seeded decks that tests/engine/DealTest.cpp pins, worked out apart from the engine.

The generator is MT19937-64; the deal's 36 draws come from three words, each word cut into the
draws for k = 36..28, 27..16 and 15..1 as the digits of floor(word * B / 2^64) in the mixed radix
of its ks (B their product), a word being thrown back when word * B mod 2^64 < 2^64 mod B. The
shuffle then takes, for k = 36 down to 1, the card at position pick + 1 of positions 1..k out,
closes the gap, and puts it at position k.

Run: python3 tests/engine/deal_reference.py [seed ...]   (default: the seeds the test pins)
"""
import sys

M = (1 << 64) - 1


class MT64:
    def __init__(self, seed):
        self.mt = [0] * 312
        self.mt[0] = seed & M
        for i in range(1, 312):
            prev = self.mt[i - 1]
            self.mt[i] = (6364136223846793005 * (prev ^ (prev >> 62)) + i) & M
        self.i = 312

    def twist(self):
        for i in range(312):
            x = (self.mt[i] & 0xFFFFFFFF80000000) | (self.mt[(i + 1) % 312] & 0x7FFFFFFF)
            xa = x >> 1
            if x & 1:
                xa ^= 0xB5026F5AA96619E9
            self.mt[i] = self.mt[(i + 156) % 312] ^ xa
        self.i = 0

    def next(self):
        if self.i >= 312:
            self.twist()
        y = self.mt[self.i]
        self.i += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        y ^= y >> 43
        return y & M


def batch(generator, ks):
    bound = 1
    for k in ks:
        bound *= k
    while True:
        scaled, rest = divmod(generator.next() * bound, 1 << 64)
        if rest >= (1 << 64) % bound:
            break
    digits = []
    for k in reversed(ks):
        scaled, digit = divmod(scaled, k)
        digits.append(digit)
    return list(reversed(digits))


def deal(seed):
    generator = MT64(seed)
    picks = (batch(generator, list(range(36, 27, -1))) + batch(generator, list(range(27, 15, -1)))
             + batch(generator, list(range(15, 0, -1))))
    deck = list(range(1, 37))
    for k in range(36, 0, -1):
        card = deck.pop(picks[36 - k])
        deck.insert(k - 1, card)
    return deck


if __name__ == "__main__":
    check = MT64(5489)  # the standard's own check: the 10,000th word from the default seed
    for _ in range(9999):
        check.next()
    assert check.next() == 9981545732273789042
    for seed in [int(a) for a in sys.argv[1:]] or [1, 20261215]:
        print(seed, deal(seed))
