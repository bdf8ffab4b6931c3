<h2>Mb quit as manager</h2>
<p>This message appears about: quit as manager. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
