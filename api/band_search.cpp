#include "api/band_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>

#include "api/band_gap.h"
#include "api/band_jobs.h"
#include "atlas/lookup.h"

namespace ridgecal::detail::band {
namespace {

// Iterations of a pattern search at most: a move or a halving each; from
// the node spacing to smallestStepShare of the span takes some 25 halvings.
constexpr int mostPatternSteps = 400;
// A pattern search ends when every step is below this share of its axis's span.
constexpr double smallestStepShare = 1e-7;
// Pulls of a poll back into the widths allowed, at most.
constexpr int mostPulls = 4;
// Golden-section steps of an arc search: its bracket shrinks to 0.618^24, a
// hundred-thousandth of the arc.
constexpr int arcSteps = 24;
// A profile's design within this share of a node spacing (in its held
// coordinate) of a better design adds nothing to the rows: it is dropped.
constexpr double profileShare = 0.5;

// Which coordinates move, and where a fixed one stands.
struct Space {
    std::array<bool, atlas::axisCount> moves{};
    Point fixed{};  // the value of a coordinate that does not move
    std::array<double, atlas::axisCount> spacing{};  // mean node spacing, coordinates
    std::array<double, atlas::axisCount> first{};
    std::array<double, atlas::axisCount> last{};
};

bool solvesGap(const Problem& problem) { return problem.goal != Goal::nearestImpedance; }

// b/a is fixed where the envelope fixes both the width and the height;
// empty when that lies outside the atlas.
std::optional<Space> spaceOf(const Problem& problem) {
    Space s;
    for (std::size_t i = 0; i < atlas::axisCount; ++i) {
        const atlas::AxisView& axis = problem.atlas->axes[i];
        s.first[i] = axis.coordinates.front();
        s.last[i] = axis.coordinates.back();
        s.spacing[i] = (s.last[i] - s.first[i]) / std::max(1, axis.count - 1);
        s.moves[i] = true;
    }
    s.moves[2] = !solvesGap(problem);
    const BandEnvelope& e = problem.request.envelope;
    if (e.width && e.height) {
        const atlas::AxisView& axis = problem.atlas->axes[0];
        const double ratio = *e.height / *e.width;
        if (!(ratio >= axis.first * (1.0 - atlas::endSlack) && ratio <= axis.last * (1.0 + atlas::endSlack)))
            return std::nullopt;
        const double inside = std::clamp(ratio, axis.first, axis.last);
        s.moves[0] = false;
        s.fixed[0] = axis.logarithmic ? std::log(inside) : inside;
    }
    return s;
}

// The design at coordinates x: the gap solved (near `hint`, a gap coordinate), or x's own.
Candidate designAt(const Problem& problem, RidgeType ridges, const Point& x, std::optional<double> hint) {
    if (solvesGap(problem)) return solveGap(problem, ridges, x, hint);
    const Shape shape = shapeAt(*problem.atlas, ridges, x);
    return scored(problem, shape, unitFigures(problem, shape));
}

// The polling directions over the moving coordinates: each alone, then each
// pair together, both signs.
std::vector<Point> directionsOf(const Space& space) {
    std::vector<Point> d;
    for (std::size_t i = 0; i < atlas::axisCount; ++i) {
        if (!space.moves[i]) continue;
        for (const double sign : {1.0, -1.0}) {
            Point p{};
            p[i] = sign;
            d.push_back(p);
        }
    }
    for (std::size_t i = 0; i < atlas::axisCount; ++i)
        for (std::size_t j = i + 1; j < atlas::axisCount; ++j) {
            if (!space.moves[i] || !space.moves[j]) continue;
            for (const double si : {1.0, -1.0})
                for (const double sj : {1.0, -1.0}) {
                    Point p{};
                    p[i] = si;
                    p[j] = sj;
                    d.push_back(p);
                }
        }
    return d;
}

// x + step·d, each coordinate kept within its axis.
Point moved(const Space& space, const Point& x, const Point& step, const Point& d) {
    Point y = x;
    for (std::size_t i = 0; i < atlas::axisCount; ++i)
        if (space.moves[i]) y[i] = std::clamp(x[i] + step[i] * d[i], space.first[i], space.last[i]);
    return y;
}

// The slack's gradient at the current design per step of each moving
// coordinate, from the polls along each coordinate alone (the first two per
// coordinate, + then −); empty where not known.
std::optional<Point> slackGradient(const Space& space, const Candidate& current, const std::vector<Candidate>& polls) {
    Point g{};
    std::size_t p = 0;
    bool any = false;
    for (std::size_t i = 0; i < atlas::axisCount; ++i) {
        if (!space.moves[i]) continue;
        const Candidate& up = polls[p];
        const Candidate& down = polls[p + 1];
        p += 2;
        const bool hasUp = up.score.tier <= 1 && up.shape.x[i] != current.shape.x[i];
        const bool hasDown = down.score.tier <= 1 && down.shape.x[i] != current.shape.x[i];
        if (hasUp && hasDown) {
            g[i] = (up.slack - down.slack) / 2.0;
        } else if (hasUp) {
            g[i] = up.slack - current.slack;
        } else if (hasDown) {
            g[i] = current.slack - down.slack;
        } else {
            continue;
        }
        any = any || g[i] != 0.0;
    }
    if (!any) return std::nullopt;
    return g;
}

// A poll beyond the widths allowed pulled back along the gradient (Newton
// steps on the slack, in steps of the coordinates), until it is inside.
Candidate pulledBack(const Problem& problem, const Space& space, Candidate poll, const Point& step, const Point& g,
                     double hint) {
    double norm2 = 0.0;
    for (std::size_t i = 0; i < atlas::axisCount; ++i) norm2 += g[i] * g[i];
    for (int k = 0; k < mostPulls && poll.score.tier == 1; ++k) {
        Point d{};
        const double t = poll.slack / norm2;
        for (std::size_t i = 0; i < atlas::axisCount; ++i) d[i] = -t * g[i];
        const Point y = moved(space, poll.shape.x, step, d);
        if (y == poll.shape.x) break;
        poll = designAt(problem, poll.shape.ridges, y, hint);
    }
    return poll;
}

// Where the best poll failed to improve: the arc of the circle through the
// best poll's direction, from the second best's angle on one side to as
// far on the other, searched by golden section. A design held on a ridge
// of its score (where the second mode changes type, or the width changes
// bound) improves only along the ridge, which the fixed directions may all
// miss; the ridge crosses the arc, and the arc's best lies on it.
std::optional<Candidate> arcBest(const Problem& problem, const Space& space, const Candidate& current,
                                 const Point& step, const Point& best, const Point& second,
                                 const std::optional<Point>& g) {
    const auto norm = [](const Point& p) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); };
    const auto dot = [](const Point& p, const Point& q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    Point along = best;
    for (double& c : along) c /= norm(best);
    Point across = second;
    const double component = dot(second, along);
    for (std::size_t i = 0; i < atlas::axisCount; ++i) across[i] -= component * along[i];
    const double acrossNorm = norm(across);
    if (!(acrossNorm > 0.0)) return std::nullopt;
    for (double& c : across) c /= acrossNorm;
    const double reach = std::atan2(dot(second, across), component);
    const double hint = current.shape.x[2];
    const auto at = [&](double phi) {
        Point d{};
        for (std::size_t i = 0; i < atlas::axisCount; ++i) d[i] = std::cos(phi) * along[i] + std::sin(phi) * across[i];
        const Point y = moved(space, current.shape.x, step, d);
        Candidate c = designAt(problem, current.shape.ridges, y, hint);
        if (g && c.score.tier == 1) c = pulledBack(problem, space, c, step, *g, hint);
        return c;
    };
    constexpr double golden = 0.6180339887498949;
    double a = -reach;
    double b = reach;
    double p = b - golden * (b - a);
    double q = a + golden * (b - a);
    Candidate cp = at(p);
    Candidate cq = at(q);
    Candidate found = cq.score < cp.score ? cq : cp;
    for (int k = 0; k < arcSteps; ++k) {
        if (cp.score < cq.score) {
            b = q;
            q = p;
            cq = cp;
            p = b - golden * (b - a);
            cp = at(p);
            if (cp.score < found.score) found = cp;
        } else {
            a = p;
            p = q;
            cp = cq;
            q = a + golden * (b - a);
            cq = at(q);
            if (cq.score < found.score) found = cq;
        }
    }
    if (!(found.score < current.score)) return std::nullopt;
    return found;
}

bool collinear(const Point& p, const Point& q) {
    const double cross0 = p[1] * q[2] - p[2] * q[1];
    const double cross1 = p[2] * q[0] - p[0] * q[2];
    const double cross2 = p[0] * q[1] - p[1] * q[0];
    return cross0 == 0.0 && cross1 == 0.0 && cross2 == 0.0;
}

// The pattern search within a space (its fixed coordinates held).
Candidate refineIn(const Problem& problem, const Space& space, const Candidate& start) {
    if (start.score.tier == 3) return start;
    const std::vector<Point> directions = directionsOf(space);
    if (directions.empty()) return start;
    Candidate current = start;
    Point step = space.spacing;
    std::vector<Candidate> polls(directions.size());
    for (int iteration = 0; iteration < mostPatternSteps; ++iteration) {
        bool fine = true;
        for (std::size_t i = 0; i < atlas::axisCount; ++i)
            if (space.moves[i] && step[i] >= smallestStepShare * (space.last[i] - space.first[i])) fine = false;
        if (fine) break;
        const double hint = current.shape.x[2];
        for (std::size_t d = 0; d < directions.size(); ++d) {
            const Point y = moved(space, current.shape.x, step, directions[d]);
            polls[d] = y == current.shape.x ? current : designAt(problem, current.shape.ridges, y, hint);
        }
        const std::optional<Point> g = current.score.tier == 0 ? slackGradient(space, current, polls) : std::nullopt;
        const Candidate* best = &current;
        std::optional<std::size_t> first;
        std::optional<std::size_t> second;
        for (std::size_t d = 0; d < polls.size(); ++d) {
            Candidate& poll = polls[d];
            if (g && poll.score.tier == 1) poll = pulledBack(problem, space, poll, step, *g, hint);
            if (poll.score < best->score) best = &poll;
            if (poll.shape.x != current.shape.x && (!first || poll.score < polls[*first].score)) first = d;
        }
        // The second: the best poll in a direction other than the first's line.
        for (std::size_t d = 0; first && d < polls.size(); ++d) {
            if (polls[d].shape.x == current.shape.x || collinear(directions[d], directions[*first])) continue;
            if (!second || polls[d].score < polls[*second].score) second = d;
        }
        if (best != &current) {
            current = *best;
            continue;
        }
        if (first && second) {
            if (std::optional<Candidate> arc =
                    arcBest(problem, space, current, step, directions[*first], directions[*second], g)) {
                current = *arc;
                continue;
            }
        }
        for (double& s : step) s *= 0.5;
    }
    return current;
}

// The grid of one ridge type: every node of the moving coordinates scored.
struct Grid {
    std::array<int, atlas::axisCount> counts{};
    std::vector<Candidate> nodes;

    std::size_t index(int i, int j, int k) const {
        return (static_cast<std::size_t>(i) * static_cast<std::size_t>(counts[1]) + static_cast<std::size_t>(j)) *
                   static_cast<std::size_t>(counts[2]) +
               static_cast<std::size_t>(k);
    }
    const Candidate& at(int i, int j, int k) const { return nodes[index(i, j, k)]; }
};

Grid gridOf(const Problem& problem, const Space& space, RidgeType ridges, int jobs) {
    const atlas::AtlasView& atlas = *problem.atlas;
    Grid grid;
    for (std::size_t i = 0; i < atlas::axisCount; ++i) grid.counts[i] = space.moves[i] ? atlas.axes[i].count : 1;
    grid.nodes.resize(static_cast<std::size_t>(grid.counts[0]) * static_cast<std::size_t>(grid.counts[1]) *
                      static_cast<std::size_t>(grid.counts[2]));
    const auto coordinate = [&](std::size_t axis, int node) {
        return space.moves[axis] ? atlas.axes[axis].coordinates[static_cast<std::size_t>(node)] : space.fixed[axis];
    };
    forEachItem(static_cast<std::size_t>(grid.counts[0]), jobs, [&](std::size_t i) {
        const int ii = static_cast<int>(i);
        for (int j = 0; j < grid.counts[1]; ++j)
            for (int k = 0; k < grid.counts[2]; ++k) {
                const Point x{coordinate(0, ii), coordinate(1, j), coordinate(2, k)};
                grid.nodes[grid.index(ii, j, k)] = designAt(problem, ridges, x, std::nullopt);
            }
    });
    return grid;
}

// Whether node n is before m: a better score, or an equal one and a lower index.
bool before(const Grid& grid, std::size_t n, std::size_t m) {
    const Score& a = grid.nodes[n].score;
    const Score& b = grid.nodes[m].score;
    return a < b || (!(b < a) && n < m);
}

// The grid's local optima (no neighbour before them), those meeting every
// constraint and those not, each best first, as many as the seeds ask for.
std::vector<std::size_t> seedsOf(const Grid& grid, const Seeds& seeds) {
    std::vector<std::size_t> meeting;
    std::vector<std::size_t> notMeeting;
    const auto& c = grid.counts;
    for (int i = 0; i < c[0]; ++i)
        for (int j = 0; j < c[1]; ++j)
            for (int k = 0; k < c[2]; ++k) {
                const std::size_t n = grid.index(i, j, k);
                if (grid.nodes[n].score.tier == 3) continue;
                bool optimum = true;
                for (int di = -1; di <= 1 && optimum; ++di)
                    for (int dj = -1; dj <= 1 && optimum; ++dj)
                        for (int dk = -1; dk <= 1 && optimum; ++dk) {
                            const int ni = i + di, nj = j + dj, nk = k + dk;
                            if ((di == 0 && dj == 0 && dk == 0) || ni < 0 || nj < 0 || nk < 0 || ni >= c[0] ||
                                nj >= c[1] || nk >= c[2])
                                continue;
                            if (before(grid, grid.index(ni, nj, nk), n)) optimum = false;
                        }
                if (optimum) (grid.nodes[n].score.tier == 0 ? meeting : notMeeting).push_back(n);
            }
    const auto byOrder = [&](std::size_t a, std::size_t b) { return before(grid, a, b); };
    std::sort(meeting.begin(), meeting.end(), byOrder);
    std::sort(notMeeting.begin(), notMeeting.end(), byOrder);
    meeting.resize(std::min(meeting.size(), static_cast<std::size_t>(std::max(0, seeds.meeting))));
    notMeeting.resize(std::min(notMeeting.size(), static_cast<std::size_t>(std::max(0, seeds.notMeeting))));
    meeting.insert(meeting.end(), notMeeting.begin(), notMeeting.end());
    return meeting;
}

// The coordinate a profile holds at each of its nodes: b/a, or s/a where
// the envelope fixes b/a; none in a search of the gap as well.
std::optional<std::size_t> profileAxis(const Problem& problem, const Space& space) {
    if (problem.goal == Goal::nearestImpedance) return std::nullopt;
    if (space.moves[0]) return 0;
    if (space.moves[1]) return 1;
    return std::nullopt;
}

// Per node of the profile's coordinate, the best node of its slice of the grid.
std::vector<std::size_t> profileStarts(const Grid& grid, std::size_t axis) {
    std::vector<std::size_t> starts;
    const auto& c = grid.counts;
    for (int p = 0; p < c[axis]; ++p) {
        std::optional<std::size_t> best;
        for (int i = 0; i < c[0]; ++i)
            for (int j = 0; j < c[1]; ++j)
                for (int k = 0; k < c[2]; ++k) {
                    if ((axis == 0 ? i : j) != p) continue;
                    const std::size_t n = grid.index(i, j, k);
                    if (grid.nodes[n].score.tier < 3 && (!best || before(grid, n, *best))) best = n;
                }
        if (best) starts.push_back(*best);
    }
    return starts;
}

}  // namespace

std::vector<Candidate> searchShapes(const Problem& problem, RidgeType ridges, const Seeds& seeds, int jobs) {
    const std::optional<Space> space = spaceOf(problem);
    if (!space) return {};
    const Grid grid = gridOf(problem, *space, ridges, jobs);

    // Each seed refined over the whole space; each profile start with its coordinate held.
    struct Start {
        std::size_t node;
        std::optional<std::size_t> held;
    };
    std::vector<Start> starts;
    for (const std::size_t n : seedsOf(grid, seeds)) starts.push_back({n, std::nullopt});
    if (const std::optional<std::size_t> axis = seeds.profile ? profileAxis(problem, *space) : std::nullopt)
        for (const std::size_t n : profileStarts(grid, *axis)) starts.push_back({n, axis});
    std::vector<Candidate> refined(starts.size());
    forEachItem(starts.size(), jobs, [&](std::size_t s) {
        Space within = *space;
        if (starts[s].held) {
            within.moves[*starts[s].held] = false;
            within.fixed[*starts[s].held] = grid.nodes[starts[s].node].shape.x[*starts[s].held];
        }
        refined[s] = refineIn(problem, within, grid.nodes[starts[s].node]);
    });

    std::vector<std::size_t> order(refined.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return refined[a].score < refined[b].score; });
    // Best first, each kept unless one kept before is the same design, or
    // (a profile's design) lies within half a node of its held coordinate.
    std::vector<Candidate> distinct;
    for (const std::size_t s : order) {
        const Candidate& c = refined[s];
        const std::optional<std::size_t> held = starts[s].held;
        const bool alike = std::any_of(distinct.begin(), distinct.end(), [&](const Candidate& kept) {
            if (kept.shape.ridges != c.shape.ridges) return false;
            if (held && std::fabs(kept.shape.x[*held] - c.shape.x[*held]) < profileShare * space->spacing[*held])
                return true;
            for (std::size_t i = 0; i < atlas::axisCount; ++i)
                if (std::fabs(kept.shape.x[i] - c.shape.x[i]) > sameDesignShare * space->spacing[i]) return false;
            return true;
        });
        if (!alike) distinct.push_back(c);
    }
    return distinct;
}

}  // namespace ridgecal::detail::band
