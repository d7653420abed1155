"""The guide tasks and the achievements."""

import itertools

import curves
import income
import sheets

_TOWER_TASK, _REBIRTH_TASK = 1, 8


def _task_pay(kind, floor):
    return curves.rounded(income.payment(kind, floor) * income.NUMBERS["payments_per_task"], 2)


def _tasks():
    floor = 1
    for number, task in enumerate(sheets.names("tasks"), 1):
        if task["Type"] == _TOWER_TASK:
            floor = task["Condition"]
        elif task["Type"] == _REBIRTH_TASK:
            floor = curves.planned("floor", curves.stage_of_rebirth(task["Condition"]))
        yield "TaskConfig", dict(Id=number, RewardGold=_task_pay("gold", floor),
                                 RewardExp=_task_pay("exp", floor), **task)


def _achievements():
    memos = {chain["Type"]: chain["Memo"] for chain in sheets.names("achievement_chains")}
    for kind, steps in itertools.groupby(sheets.names("achievements"), lambda step: step["Type"]):
        for number, step in enumerate(steps, 1):
            yield "AchievementConfig", dict(Id=100 * kind + number, Memo=memos[kind], **step)


def rows():
    yield from _tasks()
    yield from _achievements()
