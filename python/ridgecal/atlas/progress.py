"""The build's progress on stderr: chunks done, nodes failed, and the time
left at this run's pace (chunks finished in this run over the time since it
began)."""

import sys
import time

REPORT_INTERVAL = 5.0
"""s between progress lines at most (the last line is always shown)."""


def duration_text(seconds):
    """'1 h 02 min', '3 min 05 s' or '12 s'."""
    seconds = int(round(seconds))
    hours, rest = divmod(seconds, 3600)
    minutes, seconds = divmod(rest, 60)
    if hours:
        return f"{hours} h {minutes:02d} min"
    if minutes:
        return f"{minutes} min {seconds:02d} s"
    return f"{seconds} s"


class Progress:
    """Counts the chunks of a build as they finish and reports on ``stream``."""

    def __init__(self, total, done_before, stream=sys.stderr, clock=time.monotonic, interval=REPORT_INTERVAL):
        self.total = total
        self.done_before = done_before
        self.done_now = 0
        self.failed_nodes = 0
        self.stream = stream
        self.clock = clock
        self.interval = interval
        self.start = clock()
        self.last_report = None

    def begin(self):
        """Starts the clock of the pace: the cluster is up, the first chunk is sent."""
        self.start = self.clock()

    def say(self, text):
        if self.stream is not None:
            print(f"atlas: {text}", file=self.stream, flush=True)

    def time_left(self):
        """s to finish at this run's pace; None before the first chunk."""
        if self.done_now == 0:
            return None
        pace = (self.clock() - self.start) / self.done_now
        return pace * (self.total - self.done_before - self.done_now)

    def chunk_done(self, failed_nodes):
        self.done_now += 1
        self.failed_nodes += failed_nodes
        now = self.clock()
        finished = self.done_before + self.done_now == self.total
        if not finished and self.last_report is not None and now - self.last_report < self.interval:
            return
        self.last_report = now
        done = self.done_before + self.done_now
        failed = f", {self.failed_nodes} node(s) failed" if self.failed_nodes else ""
        left = "done" if finished else f"about {duration_text(self.time_left())} left"
        self.say(f"{done}/{self.total} chunks ({100.0 * done / self.total:.1f} %){failed}; "
                 f"{duration_text(now - self.start)} elapsed, {left}")
