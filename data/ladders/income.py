"""What the plan's player earns, from which the prices of levels and strengthening are derived."""

import itertools

import curves

NUMBERS = curves.NUMBERS["income"]
_STEPS_PER_STAGE = 20


def payment(kind, floor):
    """The "exp" or "gold" that a tower floor pays every five seconds."""
    return NUMBERS[kind]["square"] * floor**2 + NUMBERS[kind]["linear"] * floor


def payment_at(kind, stage):
    return payment(kind, curves.planned("floor", stage))


def _daily(kind, stage):
    return payment_at(kind, stage) * curves.planned("income", stage) * 1000


def earned(kind, first_stage, last_stage):
    """All the "exp" or "gold" earned between two stages."""
    count = _STEPS_PER_STAGE + int(last_stage - first_stage)
    stages = [first_stage + (last_stage - first_stage) * step / count for step in range(count + 1)]
    return sum(_daily(kind, (start + end) / 2)
               * (curves.planned("day", end) - curves.planned("day", start))
               for start, end in itertools.pairwise(stages))


def base(level):
    """L(L+1)/2: the hero's base attack, and the unit in which a level is priced."""
    return level * (level + 1) / 2


def base_sum(first, last):
    """The sum of base() over a band of levels."""
    return (last * (last + 1) * (last + 2) - (first - 1) * first * (first + 1)) / 6


def bands(ends):
    """The (first, last) pairs of the gapless bands from 1 that end at the given levels."""
    return [(before + 1, last) for before, last in itertools.pairwise([0, *ends])]
