<h2>Available Jobs</h2>
<p>The "Available Manager Jobs" page lists the "Teams Offering a Job" to your manager, each with its "League" and "Level" and an "Apply as " button for the job it offers. When no club wants him, the page says "No teams are offering you a job".</p>
<p>Applying asks first ("Are you sure you want to work for the ..."); Yes leaves your old club, makes you the manager of the new one and opens your home page. A club that has filled the job in the meantime answers "This team is no longer offering you a job." In a game played alone, the "Action" menu offers "Switch to commish mode now" (with the commissioner password when the world is locked); in an online league only the commissioner changes jobs.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
