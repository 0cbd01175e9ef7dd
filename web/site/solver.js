// The page's worker as promises: a job posted with an id, its answer (or
// its error, a sentence) resolving that job's promise. The worker starts
// with the first job, so a page that never solves never loads a second module.
export class Solver {
  constructor(url) {
    this.url = url;
    this.worker = null;
    this.next = 1;
    this.pending = new Map();
  }

  run(job, args) {
    this.worker ??= this.start();
    const id = this.next;
    this.next += 1;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, job, ...args });
    });
  }

  start() {
    const worker = new Worker(this.url);
    worker.onmessage = (event) => {
      const { id, error, ...answer } = event.data;
      const job = this.pending.get(id);
      if (!job) return;
      this.pending.delete(id);
      if (error) job.reject(error);
      else job.resolve(answer);
    };
    worker.onerror = (event) => {
      for (const job of this.pending.values()) job.reject(`The solver stopped: ${event.message}`);
      this.pending.clear();
      this.worker = null;
    };
    return worker;
  }
}
