"""What the benchmark scripts share: the release build of strlitgen they
measure, and the corpus of header text they feed it."""

import os
import statistics
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_BUILD = os.path.join(ROOT, "build-bench")


def build_release(build, targets=None):
    """Configures and builds strlitgen in Release (as a user building from
    source gets it) with the benchmarks, in `build`; returns the tool's path."""
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
                    "-DSTRLITGEN_BUILD_BENCHMARKS=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build] + (["--target"] + targets if targets else []),
                   check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build, "strlitgen")


def make_corpus(build):
    """Makes the corpora (bench/make_corpus) under `build`; returns their folder."""
    corpus = os.path.join(build, "corpus")
    subprocess.run([os.path.join(ROOT, "bench", "make_corpus"), corpus], check=True)
    return corpus


def ratio_summary(a_times, b_times):
    """The ratio of the medians of two sides measured alternately, and the
    lowest and highest per-pair ratio."""
    ratios = [a / b for a, b in zip(a_times, b_times)]
    return statistics.median(a_times) / statistics.median(b_times), min(ratios), max(ratios)
