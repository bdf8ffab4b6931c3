<h2>Manager Home: Home</h2>
<p>Your manager home page: the team you manage, its next games, your inbox of messages, and the owner's confidence. Messages that need an answer are marked; open one to read and answer it.</p>
<h3>See also</h3>
<ul><li><a href="help_index.html">Help Index</a></li></ul>
