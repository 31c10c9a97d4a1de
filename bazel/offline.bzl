"""For a WORKSPACE built with no network, as with Debian's Bazel 4.

Bazel 4 downloads rules_cc, rules_java and the coverage tools for any C++
build and test. Offline, they stand in from here: rules_cc's cc/defs.bzl as
Bazel's native C++ rules under its names, the coverage tools' targets (empty:
`bazel coverage` does not run), and rules_java from a folder (Debian's
bazel-rules-java puts it in /usr/share/bazel/rules/java):

    load("@strlitgen//bazel:offline.bzl", "strlitgen_offline_repositories")

    strlitgen_offline_repositories()

A repository that the WORKSPACE declares before the call is left as it is.
A Bazel that reaches the network needs none of this.
"""

_RULES_CC_DEFS = '''"""Stands in for rules_cc offline: Bazel's native C++ rules under its names."""

def cc_binary(**attrs):
    native.cc_binary(**attrs)

def cc_import(**attrs):
    native.cc_import(**attrs)

def cc_library(**attrs):
    native.cc_library(**attrs)

def cc_test(**attrs):
    native.cc_test(**attrs)

def cc_toolchain(**attrs):
    native.cc_toolchain(**attrs)

def cc_toolchain_suite(**attrs):
    native.cc_toolchain_suite(**attrs)
'''

_COVERAGE_TOOLS_BUILD = '''# The targets that test rules name; nothing here runs.
package(default_visibility = ["//visibility:public"])

filegroup(name = "coverage_report_generator")

filegroup(name = "lcov_merger")
'''

def _standin_impl(ctx):
    ctx.file("WORKSPACE", 'workspace(name = "%s")\n' % ctx.name)
    for path, content in ctx.attr.files.items():
        ctx.file(path, content)

_standin = repository_rule(
    implementation = _standin_impl,
    attrs = {"files": attr.string_dict(doc = "Each file's path and content.")},
    local = True,
)

def strlitgen_offline_repositories(rules_java = "/usr/share/bazel/rules/java"):
    """Declares rules_cc, rules_java and remote_coverage_tools from local stand-ins.

    Args:
      rules_java: the folder that holds rules_java.
    """
    if not native.existing_rule("rules_cc"):
        _standin(name = "rules_cc", files = {
            "cc/BUILD": "# Only defs.bzl, which Bazel's own C++ toolchain setup loads.\n",
            "cc/defs.bzl": _RULES_CC_DEFS,
        })
    if not native.existing_rule("remote_coverage_tools"):
        _standin(name = "remote_coverage_tools", files = {"BUILD": _COVERAGE_TOOLS_BUILD})
    if not native.existing_rule("rules_java"):
        native.local_repository(name = "rules_java", path = rules_java)
