// Plain helpers on GeoJSON polygons: lists of rings of [longitude, latitude].
import { geoArea, geoDistance } from "d3-geo";

export const LONGITUDE = 0;
export const LATITUDE = 1;

export const multiPolygon = (polygons) => ({ type: "MultiPolygon", coordinates: polygons });

export const areaOf = (polygon) => geoArea({ type: "Polygon", coordinates: polygon });

/** Whether two polygons' coasts come within so many degrees of each other, judged by a hundred points of each. */
export function areNear(a, b, degrees) {
  const sample = ([coast]) => coast.filter((_, index) => index % Math.ceil(coast.length / 100) === 0);
  const others = sample(b);
  return sample(a).some((p) => others.some((q) => geoDistance(p, q) <= (degrees * Math.PI) / 180));
}

/** What lies of the polygons above (side 1) or below (side -1) a meridian or a parallel. */
export function cut(polygons, axis, limit, side) {
  // Far-eastern Siberia runs on past 180 degrees.
  const value = (point) => (axis === LONGITUDE && point[axis] < -160 ? point[axis] + 360 : point[axis]);
  const kept = (point) => (value(point) - limit) * side >= 0;
  const cutRing = (ring) => {
    const points = ring.slice(1).flatMap((to, index) => {
      const from = ring[index];
      const share = (limit - value(from)) / (value(to) - value(from));
      const crossing = from.map((start, i) => start + (to[i] - start) * share);
      return [...(kept(from) === kept(to) ? [] : [crossing]), ...(kept(to) ? [to] : [])];
    });
    return points.length < 3 ? [] : [[...points, points[0]]];
  };
  return polygons.map((rings) => rings.flatMap(cutRing)).filter((rings) => rings.length > 0);
}
