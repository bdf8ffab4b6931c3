<h2>Quit as manager</h2>
<p>The box "Quit" asks "Are you sure you want to quit as the manager of" your club. It appears when you choose to resign from the club.</p>
<ul><li>"Yes" ends your job: the club is run by the computer from now on, your career stays in your managing history, and you may apply for the jobs listed on the "Available Jobs" page.</li><li>"No" keeps you in the job.</li></ul>
<p>"Help" opened this page over the box; close the help window and the box is still there, waiting for its answer.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
